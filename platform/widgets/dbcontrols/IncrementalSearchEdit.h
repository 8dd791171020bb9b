#pragma once

#include "platform/data/DataSource.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace ui {

// Finds records while the user types: after the search delay the data
// source's dataset is positioned on the first record whose search field
// begins with the typed text (case-insensitive unless switched off). With
// the match text shown, the edit completes the typed text with the found
// value and selects the completion, so typing on replaces it.
//
// The after-search callback follows every search step with whether a record
// was found; it may change the edit's text and end the step with the silent
// abort (then the searched() signal does not follow). The custom search
// replaces the locate: it returns whether it found a record and may ask for
// the normal search as well (performLookup).
class IncrementalSearchEdit : public QLineEdit {
    Q_OBJECT

public:
    using AfterSearch = std::function<void(IncrementalSearchEdit& edit, bool matchFound)>;
    using CustomSearch = std::function<bool(IncrementalSearchEdit& edit, data::DataSet& lookupTable,
                                            const QString& searchField, const QString& searchValue,
                                            bool& performLookup)>;

    explicit IncrementalSearchEdit(QWidget* parent = nullptr);

    data::DataSource* dataSource() const { return m_source; }
    void setDataSource(data::DataSource* source) { m_source = source; }
    QString searchField() const { return m_field; }
    void setSearchField(const QString& name) { m_field = name; }
    int searchDelay() const { return m_timer.interval(); }
    void setSearchDelay(int ms) { m_timer.setInterval(std::max(ms, 0)); }
    bool isCaseInsensitive() const { return m_caseInsensitive; }
    void setCaseInsensitive(bool on) { m_caseInsensitive = on; }
    bool showMatchText() const { return m_showMatch; }
    void setShowMatchText(bool on) { m_showMatch = on; }

    AfterSearch onAfterSearch;
    CustomSearch onCustomSearch;

    // The text the user typed (without the completion the match added).
    QString typedText() const;
    // Whether a search waits for the delay to pass.
    bool isSearchPending() const { return m_timer.isActive(); }
    // Searches now for the typed text; returns whether a record was found.
    // Errors go to the application's exception handling.
    bool performSearch();

signals:
    void searched(bool found);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool locate(data::DataSet& ds, const QString& value);

    QPointer<data::DataSource> m_source;
    QString m_field;
    bool m_caseInsensitive = true;
    bool m_showMatch = true;
    QTimer m_timer;
};

} // namespace ui
