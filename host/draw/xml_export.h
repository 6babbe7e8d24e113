// The XML export of the open form: the description of a web input form (root NETDRAW_XML) with its input,
// constant, list and output fields in the order their value fields stand on the pages, and the data file
// ("<target>_data.XML") with the rows of every whole-table list variable.
//
// Texts are the form's Windows-1252 bytes, converted into the document; both files are declared and written as
// ISO-8859-1, and a character that encoding cannot hold (the euro sign, typographic quotes) is written as a
// character reference. Each file is written beside its target and renamed over it only when complete.
#pragma once

#include "common/installable.h"
#include "host/model/record_store.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::odbc {
class Connection;
}

namespace host {

// One row of a list variable's table: its key and its text.
struct XmlDataRow {
    double value = 0.0;
    std::string text; // Windows-1252
};

// How reading a source's rows ended: after the last row, or at a row whose key (column 1) or text (column 2)
// could not be fetched.
enum class XmlRowsEnd { Complete, KeyFailed, TextFailed };

struct XmlDataRows {
    std::vector<XmlDataRow> rows; // the rows read before the end
    XmlRowsEnd end = XmlRowsEnd::Complete;
};

// The rows of an executed statement: column 1 the key, column 2 the text.
class XmlRowSource {
public:
    virtual ~XmlRowSource() = default;
    // Moves to the next row; false after the last one.
    virtual bool next() = 0;
    // The values of the current row; nothing when the column cannot be fetched.
    virtual std::optional<double> key() = 0;
    virtual std::optional<std::string> text() = 0;
};

// Reads the rows until the last one or the first column that cannot be fetched.
XmlDataRows readXmlRows(XmlRowSource& source);

using XmlRowReader = std::function<XmlDataRows(XmlRowSource&)>;

// The rows of `column` of `table` in the open connection, keyed by its column "IDNr", in key order, read by
// `read`. Table and column are checked against the source's tables and columns (SQLTables, SQLColumns) before
// any statement and quoted; nothing when either is not there or the statement fails. Blanks of text values
// become '_'.
std::optional<XmlDataRows> readDataSourceRows(platform::odbc::Connection& connection, const std::string& table,
                                              const std::string& column, const XmlRowReader& read = readXmlRows);

// The rows of a table file: from its fourth line on, each "word number" line (the word's OEM umlauts made
// Windows ones) until the first line that does not read so. Nothing when the file does not open.
std::optional<std::vector<XmlDataRow>> readTableFileRows(const std::filesystem::path& path);

// The host's open data sources as the export reads list variables of table kind 2 (catalogue) and 3
// (spreadsheet); installed by the part of the host that opens them. Until then no source is open.
class XmlDataSources {
public:
    virtual ~XmlDataSources() = default;
    // The open connection of the table kind; nullptr when it is not open.
    virtual platform::odbc::Connection* connection(int tableKind) = 0;
};

struct XmlExportRequest {
    std::filesystem::path target;        // the export file
    std::string formBaseName;            // the form's file name without its extension
    ObjNr formular = 0;                  // the form's `Formular` record
    std::filesystem::path formDirectory; // where list variables' table files are looked for
    std::string htmlDirectory = "HTML";
    std::string htmlPictureDirectory = "BildHTML";
    // The open connection of table kind 2 (catalogue) or 3 (spreadsheet); nullptr when not open.
    std::function<platform::odbc::Connection*(int tableKind)> dataSource;
    // How the rows of a data source are read.
    XmlRowReader readRows = readXmlRows;
};

// The data file of an export file: its path without the extension, then "_data.XML" (a name without an
// extension keeps all of it).
std::filesystem::path xmlDataFilePath(const std::filesystem::path& target);

// The two documents as texts (ISO-8859-1 bytes); the data text is empty when the form has no list field with
// data. Messages of the data sources (279 for an unknown table or column, 280 with the table as caption for a
// value that cannot be fetched) are shown on the way.
struct XmlExportTexts {
    std::string exportFile;
    std::string dataFile;
};
XmlExportTexts buildXmlExport(const XmlExportRequest& request);

// `XmlExportieren`: builds both documents from the current document and writes them. An older data file beside
// the target is replaced only when the user says so; else nothing is written and the result is 0. 1, or 0 after
// a message naming the file that could not be written.
int XmlExportieren(const XmlExportRequest& request);

// `WertfelderOrdnen`: the variables of the value fields ('V' elements) in page order: rows by y (within 5 form
// units one row), each row left to right (within 5 units not swapped). A variable with two fields is listed
// twice.
std::vector<ObjNr> WertfelderOrdnen();

} // namespace host

template <>
host::XmlDataSources& common::defaultImplementation<host::XmlDataSources>();
