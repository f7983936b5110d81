#include "help/FrmAbout.h"

#include "help/AppInfo.h"
#include "platform/AppIcon.h"
#include "platform/DialogFrame.h"
#include "platform/DialogSetup.h"
#include "platform/Fonts.h"
#include "platform/Retranslate.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace ostrivan {

namespace {

// The etched groove between the version line and the notice: a white line two pixels deep with
// a grey one over its upper pixel row, so it reads as a cut into the face.
constexpr QRect kGrooveWhite{8, 80, 378 - 8 + 1, 2};
constexpr QRect kGrooveGrey{6, 80, 377 - 6 + 1, 1};

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    UseLayoutFont(label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent, kFixedDialogFlags)
{
    // The caption is the version caption; the icon is shown inside rather than on the frame.
    new DialogSetup(this, {"frmAbout", QString(), {382, 133}, {156, 129}, false});

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("picIcon"));
    m_icon->setGeometry(16, 16, 36, 36);
    m_icon->setAutoFillBackground(true);
    QPalette iconPalette = m_icon->palette();
    iconPalette.setColor(QPalette::Window, Qt::black);
    m_icon->setPalette(iconPalette);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setPixmap(QPixmap::fromImage(AppIconImage()));

    m_title = MakeLabel(this, "lblTitle", QRect(70, 16, 259, 32));
    m_version = MakeLabel(this, "lblVersion", QRect(70, 52, 259, 15));
    m_disclaimer = MakeLabel(this, "lblDisclaimer", QRect(8, 96, 257, 21));

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(280, 96, 92, 23);
    m_ok->setDefault(true);
    // Esc reaches QDialog::reject(), which closes the dialog as the button does.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // What the dialog shows on loading, in the order it is set.
    OnLanguageChange(this, [this] {
        setWindowTitle(tr("%1のﾊﾞｰｼﾞｮﾝ情報").arg(QString::fromUtf8(kAppTitle)));
        m_icon->setAccessibleName(tr("アイコン"));
        m_disclaimer->setText(tr("この作品はフリーソフトウェアです。"));
        m_ok->setText(tr("OK"));
        m_version->setText(tr("Version %1").arg(QString::fromStdString(VersionNumber())));
        m_title->setText(QString::fromUtf8(kAppTitle));
    });

    m_ok->setFocus();
}

void FrmAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(kGrooveWhite, QColor(255, 255, 255));
    painter.fillRect(kGrooveGrey, QColor(128, 128, 128));
}

} // namespace ostrivan
