#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace data {
class DataSource;
}

// An edit that moves its data source's dataset to the first record whose
// search field begins with the text typed so far, a moment after the last
// key. With the match text shown, the edit completes the typed text with
// the rest of the record's value, selected, so that typing on replaces it.
class TwwIncrementalSearch : public QLineEdit {
    Q_OBJECT

public:
    explicit TwwIncrementalSearch(QWidget* parent = nullptr);

    data::DataSource* dataSource() const { return m_source; }
    void setDataSource(data::DataSource* source) { m_source = source; }
    QString searchField() const { return m_searchField; }
    void setSearchField(const QString& field) { m_searchField = field; }
    // Milliseconds between the last key and the search.
    int searchDelay() const { return m_timer.interval(); }
    void setSearchDelay(int milliseconds) { m_timer.setInterval(qMax(0, milliseconds)); }
    bool caseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool on) { m_caseSensitive = on; }
    bool showMatchText() const { return m_showMatchText; }
    void setShowMatchText(bool on) { m_showMatchText = on; }

    // The text typed so far: without the completion the edit shows selected.
    QString searchValue() const;
    // Runs the search now (the delay timer calls it); true when a record matched.
    bool performSearch();
    bool isSearchPending() const { return m_timer.isActive(); }

    // Replaces the search on the dataset: gets the value and says whether it found one.
    std::function<bool(const QString& value)> onPerformCustomSearch;

signals:
    // After every search step.
    void afterSearch(bool matchFound);

private:
    bool locate(const QString& value, QString& matchText);
    void searchTimeout();

    QPointer<data::DataSource> m_source;
    QString m_searchField;
    bool m_caseSensitive = false;
    bool m_showMatchText = true;
    QTimer m_timer;
};
