#pragma once

#include "mainwin/aids/AidsHost.h"
#include "mainwin/pages/PageHooks.h"

#include <QObject>

#include <memory>

class TFrmMain;
class TMainAids;

// The editing aids in the main window: attaches the aids to the controls of
// the window's six pages and its four field menus, answers what the aids ask
// of the window, and is the window's part of the pages that edits.
class TMainPageAids : public QObject, public PageAids, public AidsHost
{
    Q_OBJECT

public:
    // The window's pages and menus exist, and so does the data module.
    explicit TMainPageAids(TFrmMain &window);
    ~TMainPageAids() override;

    TMainAids &aids() const { return *m_aids; }

    // ---- what the pages call
    void UpdatePriceHints() override;
    void RefreshDateColors() override;
    void SetArtistRoleFilter(int role) override;

    // ---- what the aids ask of the window
    bool isIssuesPageCurrent() const override;
    void pressRegisterButton(int index) override;
    std::optional<QString> chooseFromSearch(const QString &sql, const QVariantMap &params, int resultColumn) override;

private:
    void attachPages();

    TFrmMain &m_window;
    std::unique_ptr<TMainAids> m_aids;
};
