#include "dialogs/statistics/StatPreviewForm.h"

#include "dialogs/art/DialogArt.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"
#include "dialogs/statistics/StatistikArt.h"

#include "core/connection/ConnectionFactory.h"
#include "core/util/UiHelpers.h"
#include "platform/data/Connection.h"
#include "platform/data/GermanFormat.h"
#include "platform/data/Query.h"
#include "platform/widgets/Eyes.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>

namespace dlg {

TStatPreviewForm *StatPreviewForm = nullptr;

namespace {

constexpr int kGlyph = 64;
constexpr int kButtonColumn = 876;

// The owner goes to the procedure as a parameter, never as text of the statement.
const QString kStatistikSql = QStringLiteral("SELECT * FROM SKARBSTATISTIK(:AOWNER)");

QString figureText(const data::Field &field, bool currency)
{
    if (currency)
        return data::german::formatCurrency(field.isNull() ? 0.0 : field.asFloat(), 2);
    return field.isNull() ? QStringLiteral("0") : field.asString();
}

} // namespace

TStatPreviewForm::TStatPreviewForm(QWidget *parent)
    : SkarbDialog(parent)
{
    setObjectName(QStringLiteral("StatPreviewForm"));
    setWindowTitle(QStringLiteral("Vorschau Statistik"));
    setSkin(statart::background(kSize));

    const auto &places = statart::figures();
    const std::array<std::pair<QLabel **, const char *>, 12> names = {{
        {&LBLGesamtWert, "LBLGesamtWert"},
        {&LBLEinkaufsPreis, "LBLEinkaufsPreis"},
        {&LBLAnzHefte, "LBLAnzHefte"},
        {&LblAnzHefteRead, "LblAnzHefteRead"},
        {&LBLAnzSerien, "LBLAnzSerien"},
        {&LblAnzSerienKomplett, "LblAnzSerienKomplett"},
        {&LBLAnzGeschichten, "LBLAnzGeschichten"},
        {&AnzKuenstler, "AnzKuenstler"},
        {&LblAnzHelden, "LblAnzHelden"},
        {&LblAnzZubehoer, "LblAnzZubehoer"},
        {&LblGesamtSchaetzWertZubehoer, "LblGesamtSchaetzWertZubehoer"},
        {&LblEinkaufspreisZubehoer, "LblEinkaufspreisZubehoer"},
    }};
    // The issues figure is the number of issues present, not of issue records.
    const std::array<std::pair<const char *, bool>, 12> columns = {{
        {"GESAMTWERT", true},
        {"PREISEINKAUF", true},
        {"COUNTHEFTEVORHANDEN", false},
        {"COUNTHEFTREAD", false},
        {"COUNTSERIEN", false},
        {"COUNTSERIENCOMPLETT", false},
        {"COUNTGESCHICHTEN", false},
        {"COUNTKUENSTLER", false},
        {"COUNTHELDEN", false},
        {"COUNTZUBEHOER", false},
        {"GESAMTSCHAETZWERTZUBEHOER", true},
        {"GESAMTEINKAUFSZWERTZUBEHOER", true},
    }};
    for (size_t i = 0; i < names.size(); ++i) {
        *names[i].first = valueLabel(QString::fromLatin1(names[i].second), places[i].value);
        m_values[i] = {*names[i].first, columns[i].first, columns[i].second};
    }

    const QRect strip = statart::headingStrip();
    fcLabelInfoAll = yellowLabel(QStringLiteral("fcLabelInfoAll"), QStringLiteral("alle"));
    fcLabelInfoAll->setGeometry(places[2].value.left(), strip.top(), places[2].value.width(), strip.height());
    fcLabelRead = yellowLabel(QStringLiteral("fcLabelRead"), QStringLiteral("lesen"));
    fcLabelRead->setGeometry(places[3].value.left(), strip.top(), places[3].value.width(), strip.height());
    fcLabelOwner = yellowLabel(QStringLiteral("fcLabelOwner"), QString());
    fcLabelOwner->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fcLabelOwner->setGeometry(statart::sheetRect().left() + 130, 648, 300, 30);

    fcImageBtnPrint = imageButton(this, QStringLiteral("fcImageBtnPrint"), statart::printGlyph(kGlyph),
                                  QStringLiteral("Drucken"));
    fcImageBtnPrint->move(kButtonColumn, 200);
    fcImageBtnClose = imageButton(this, QStringLiteral("fcImageBtnClose"), art::cancelGlyph(kGlyph),
                                  QStringLiteral("Schließen"));
    fcImageBtnClose->move(kButtonColumn, 290);
    fcImageBtnMinimize = imageButton(this, QStringLiteral("fcImageBtnMinimize"), statart::minimizeGlyph(kGlyph / 2),
                                     QString());
    fcImageBtnMinimize->move(kButtonColumn + kGlyph / 4, 380);
    fcImageBtnMinimize->setEnabled(false);

    FunEyes = new TEyes(this);
    FunEyes->setObjectName(QStringLiteral("FunEyes"));
    FunEyes->setGeometry(kButtonColumn - 10, 84, 84, 56);
    setHint(FunEyes, QStringLiteral("Ich sehe alles"));

    QryStatistik = new data::Query(this);
    QryStatistik->setObjectName(QStringLiteral("QryStatistik"));

    connect(fcImageBtnPrint, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnPrintClick(); }));
    connect(fcImageBtnClose, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnCloseClick(); }));

    CenterForm(this);
}

TStatPreviewForm::~TStatPreviewForm()
{
    try {
        FormDestroy();
    } catch (...) {
        reportLibraryError();
    }
}

QLabel *TStatPreviewForm::valueLabel(const QString &name, const QRect &place)
{
    auto *label = new QLabel(DesignText(), this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color: #14101c; background: transparent;"));
    QFont font = label->font();
    font.setPixelSize(20);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel *TStatPreviewForm::yellowLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color: #ffd630; background: transparent;"));
    QFont font = label->font();
    font.setPixelSize(18);
    font.setBold(true);
    label->setFont(font);
    return label;
}

void TStatPreviewForm::SetConnectionData(const QString &databasePath, const QString &userName, const QString &password)
{
    m_databasePath = databasePath;
    m_userName = userName;
    m_password = password;
}

void TStatPreviewForm::SetOwner(const QString &owner)
{
    m_owner = owner;
    fcLabelOwner->setText(owner);
}

void TStatPreviewForm::showEvent(QShowEvent *event)
{
    SkarbDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Once the window is up and its modal loop runs, so that closing it at once ends that loop.
    QMetaObject::invokeMethod(this, guarded([this] { FormShow(); }), Qt::QueuedConnection);
}

void TStatPreviewForm::keyPressEvent(QKeyEvent *event)
{
    // "Schließen" is the default button as well as the cancel button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        fcImageBtnCloseClick();
        return;
    }
    SkarbDialog::keyPressEvent(event);
}

void TStatPreviewForm::FormShow()
{
    if (skin())
        skin()->applyShape();
    // The factory shows no error of its own here: a path that cannot be reached closes the form.
    m_connection = CreateIBSQLConnection(m_databasePath, m_userName, m_password, QStringLiteral("TEMPIBSQLConnection"),
                                         false);
    if (!m_connection) {
        done(kClose);
        return;
    }
    try {
        m_connection->open();
    } catch (...) {
        reportLibraryError();
        done(kClose);
        return;
    }
    QryStatistik->setConnection(m_connection.get());
    ReadFigures();
    FunEyes->setActive(true);
}

void TStatPreviewForm::ReadFigures()
{
    data::SqlConnection &connection = *m_connection;
    try {
        connection.startTransaction();
        QryStatistik->setSql(kStatistikSql);
        QryStatistik->setParam(QStringLiteral("AOWNER"), m_owner);
        QryStatistik->open();
        for (const ValueLabel &value : m_values) {
            value.label->setText(figureText(QryStatistik->fieldByName(QString::fromLatin1(value.column)), value.currency));
            value.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        connection.commit();
        QryStatistik->close();
    } catch (...) {
        // The labels read so far keep their figures, the others their design texts.
        reportLibraryError();
        try {
            QryStatistik->close();
            if (connection.inTransaction())
                connection.rollback();
        } catch (...) {
        }
    }
}

void TStatPreviewForm::FormDestroy()
{
    FunEyes->setActive(false);
    QryStatistik->close();
    QryStatistik->setConnection(nullptr);
    m_connection.reset();
}

int ShowStatistikDialog(const QString &password, const QString &userName, const QString &databasePath,
                        const QString &owner)
{
    LibraryRuntime &runtime = LibraryRuntime::instance();
    ScopedForm<TStatPreviewForm> form(StatPreviewForm);
    form->SetConnectionData(databasePath, userName, password);
    form->SetOwner(owner);
    return runtime.runModal(*form) == TStatPreviewForm::kPrint ? TStatPreviewForm::kPrint : TStatPreviewForm::kClose;
}

} // namespace dlg
