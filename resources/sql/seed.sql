/*
 * The entries that every collection database holds: the edition "Standard",
 * the accessory category "Keine Kategorie" and the supplement "Keine Beilage"
 * that issues without a supplement name. The program's upgrade adds the same
 * rows to older databases. Run after schema.sql.
 */

INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (8, 'Standard');
INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (4, 'Keine Kategorie');

INSERT INTO ZUBEHOER (OWNER, KATEGORIE, COMICBEILAGE, BEZEICHNUNG, BESONDERHEITEN)
VALUES ('0001', 'Keine Kategorie', 1, 'Keine Beilage',
        'Basiswert der Beilagenanzeige. Wird in den Heften verwendet.');

COMMIT;
