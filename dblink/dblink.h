/* Exported interface of the catalogue database link library libdblink32.so: one ODBC connection per
   process, queries walked row by row, single values, table lists and column descriptions.
   Every function returns 1 for success and 0 for failure unless it says otherwise. Texts are
   zero-terminated Windows-1252 bytes. Calls are strictly sequential (no thread safety). */
#ifndef DBLINK_DBLINK_H
#define DBLINK_DBLINK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DBLINK_API __attribute__((visibility("default")))

/* Description of one column of a table or query. */
typedef struct ColumnDesc {
    char name[66];         /* zero-terminated, at most 64 bytes */
    int16_t sqlType;       /* ODBC SQL type code (SQL_INTEGER, SQL_VARCHAR, ...) */
    uint32_t columnSize;   /* precision; sizes beyond 32 bits are clamped */
    int16_t decimalDigits; /* scale */
    int16_t nullable;      /* ODBC nullability code */
} ColumnDesc;

/* One column of the current row of a query; index i describes result column i + 1.
   value points to: text types a zero-terminated text (empty for NULL, at most 255 bytes, or 64000
   for long text); SQL_INTEGER an int32_t; SQL_SMALLINT an int16_t; SQL_FLOAT and SQL_DOUBLE a double;
   SQL_BIT one byte; SQL_DATE, SQL_TIME and SQL_TIMESTAMP the ODBC date, time and timestamp structs.
   It is null for types the library does not bind. A NULL value of a non-text type reads as zero;
   test length against -1. */
typedef struct RowValue {
    void* value;
    int32_t length; /* -1 for NULL; the bytes of a text delivered; else ODBC's length */
    int16_t sqlType;
    uint32_t columnSize;
    int16_t decimalDigits;
    char name[66];
} RowValue;

/* Size of the buffer Get_Env_Path needs at least; longer values are refused. */
#define DBLINK_ENV_PATH_BUFFER_SIZE 260

/* Message boxes of the library go through this handler: text and caption (null: no caption of its
   own) in Windows-1252, icon one of the DBLINK_ICON_ values; the result is the box's answer
   (DBLINK_ID_OK). Without a handler the texts go to standard error. */
#define DBLINK_ICON_NONE 0
#define DBLINK_ICON_WARNING 1
#define DBLINK_ID_OK 1
typedef int (*DbLinkMessageBoxHandler)(void* context, const char* text, const char* caption, int icon);

/* Installs the handler (null restores the default) with a context passed back on every call. */
DBLINK_API void DBLink_SetMessageBoxHandler(DbLinkMessageBoxHandler handler, void* context);

/* Connects to a data source; the user name and password may be null. A connect that the driver
   answers with anything but plain success fails, after one box with the diagnostic. */
DBLINK_API int Open_ODBC_DB(const char* dataSource);
DBLINK_API int Open_ODBC_DB_UP(const char* dataSource, const char* user, const char* password);
/* Closes the connection; 0 when none is open. The name is not used. */
DBLINK_API int Close_ODBC_DB(const char* dataSource);

/* Run a statement that returns no rows; 0 with a box of the diagnostic when it fails. */
DBLINK_API int Insert_DB_Wert(const char* sql);
DBLINK_API int Update_DB_Wert(const char* sql);
DBLINK_API int Delete_DB_Wert(const char* sql);

/* The row iterator. The first call runs sql; every call gives the next row: 1 with *row set and
   *count > 0, or at the end 1 with *row null and *count 0. 0 when not open or the query fails
   (row and count untouched). While a query runs, sql is ignored. The array and its values belong
   to the library: values until the next call, the array until the end of the query. */
DBLINK_API int Get_ODBC_Zeile(RowValue** row, int* count, const char* sql);

/* Run the query to its end and return copies of the last row: column 1 only, or all columns.
   The copies are malloc'ed for the caller (free them, and the array, with free()). A NULL value,
   or a type without a copy, makes the call fail. */
DBLINK_API int Get_DB_Wert(const char* sql, void** value);
DBLINK_API int Get_DB_Werte(const char* sql, void*** values, int* count);

/* Column descriptions of a table, cached per name (case-sensitive) until Free_ODBC_Spalten of that
   name or the next open or close. Free_ODBC_Spalten gives 0 when no entry of that name is held. */
DBLINK_API int Get_ODBC_Spalten(ColumnDesc** columns, int* count, const char* table);
DBLINK_API int Free_ODBC_Spalten(const char* table);

/* Names of the data source's tables, cached until Free_ODBC_Tabellen (always 1) or reset. */
DBLINK_API int Get_ODBC_Tabellen(char*** names, int* count);
DBLINK_API int Free_ODBC_Tabellen(void);

/* Copies the value of an environment variable (name compared without regard to case) into a
   buffer of at least DBLINK_ENV_PATH_BUFFER_SIZE bytes; 0, buffer untouched, when the variable is
   not set or its value does not fit. */
DBLINK_API int Get_Env_Path(char* buffer, const char* name);

/* Debug boxes of one column description (returns the box's answer) and of a row. */
DBLINK_API int SpaltenWerte(ColumnDesc column);
DBLINK_API void ZeilenWerte(const RowValue* row, int count);

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(ColumnDesc) == 76, "ColumnDesc layout is shared with every caller");
static_assert(sizeof(RowValue) == 88, "RowValue layout is shared with every caller");
#endif

#endif /* DBLINK_DBLINK_H */
