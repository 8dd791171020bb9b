#pragma once

#include <QString>

// The statements of the tree view. Every value of a record goes in as a
// parameter: ":NAME" takes the field of that name of the master's current
// record (or the value set for it).
namespace treeview {

// The key fields of the three levels ("A;B"), as the tables' unique indexes have them.
QString seriesKeyFields();
QString issueKeyFields();
QString storyKeyFields();

// Columns kept out of the series and issue levels (pictures and long texts).
QString seriesExclusions();
QString issueExclusions();

// Every series, in key order (the star is expanded without the exclusions before opening).
QString seriesSelect();
// The issues of a series: :OWNER, :TITEL, :VON, :VERLAG, :SERIENUNTERTITEL.
QString issuesSelect();
// The stories of an issue: :OWNER, :SERIENTITEL, :SERIENERSCHDATUM, :VERLAG,
// :SERIENUNTERTITEL, :HEFTNR, :AUSGABE. All columns: the story report reads BEMERKUNG.
QString storiesSelect();
// The series picture, by the series' key fields.
QString seriesPictureSelect();
// The issue cover, by the issue's key fields.
QString issuePictureSelect();
// One series with all its columns, for its detail report.
QString printOneSeriesSelect();
// Every series with all its columns, in key order.
QString printAllSeriesSelect();
// One issue with all its columns: the series' fields, :HEFTNUMMER and :AUSGABE.
QString printOneIssueSelect();
// The issues of a series with all their columns (parameters as issuesSelect()).
QString printAllIssuesSelect();
// The covers of a series' issues for the gallery (parameters as issuesSelect()).
QString gallerySelect();

} // namespace treeview
