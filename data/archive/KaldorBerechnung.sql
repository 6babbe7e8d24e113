-- The calculation archive: one row of "BerechnungInfo" per stored calculation and one row of "Variable" per value
-- record of its form. The build turns it into WSTDBS/KaldorBerechnung.mdb (SQLite) in the suite directory; the
-- same script sets up a shared archive on PostgreSQL. "bi_AktuellTag" is the modification date as yyyymmdd, so
-- that dates compare and sort as numbers.
BEGIN;
CREATE TABLE "BerechnungInfo" (
  "bi_IDNr" INTEGER NOT NULL PRIMARY KEY,
  "bi_FormularID" INTEGER,
  "bi_FormularVersion" VARCHAR(7),
  "bi_FormularName" VARCHAR(255),
  "bi_MetalFilename" VARCHAR(79),
  "bi_Bearbeiter" VARCHAR(255),
  "bi_Produkt" VARCHAR(255),
  "bi_UrsprungDatum" VARCHAR(80),
  "bi_AktuellDatum" VARCHAR(80),
  "bi_AktuellTag" INTEGER,
  "bi_Gedruckt" INTEGER,
  "bi_Text_1" VARCHAR(255),
  "bi_Text_2" VARCHAR(255),
  "bi_Text_3" VARCHAR(255),
  "bi_Text_4" VARCHAR(255),
  "bi_Text_5" VARCHAR(255),
  "bi_Text_6" VARCHAR(255));
CREATE TABLE "Variable" (
  "v_BerechnungIDNr" INTEGER NOT NULL,
  "v_KurzName" VARCHAR(15),
  "v_WertText" VARCHAR(255),
  "v_Wert" DOUBLE PRECISION,
  "v_Index" INTEGER,
  "v_Status" INTEGER);
CREATE INDEX "Variable_BerechnungIDNr" ON "Variable" ("v_BerechnungIDNr");
CREATE INDEX "BerechnungInfo_AktuellTag" ON "BerechnungInfo" ("bi_AktuellTag");
COMMIT;
