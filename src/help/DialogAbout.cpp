#include "help/DialogAbout.h"

#include "help/AppInfo.h"
#include "help/HowToPlayText.h"
#include "platform/DialogFrame.h"
#include "platform/DialogSetup.h"
#include "platform/Fonts.h"
#include "platform/Retranslate.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace ostrivan {

DialogAbout::DialogAbout(QWidget* parent) : QDialog(parent, kFixedDialogFlags)
{
    // No button answers Esc here; QDialog would otherwise close and discard the window.
    new DialogSetup(this, {"DialogAbout",
                           QString::fromUtf8(kAppTitle),
                           {487, 397},
                           {184, 250},
                           true,
                           false,
                           DialogLook::Esc::Ignored});
    setAttribute(Qt::WA_DeleteOnClose);

    m_box = new QPlainTextEdit(this);
    m_box->setObjectName(QStringLiteral("Text1"));
    // The window's caption is the game's title; the box says what it holds.
    m_box->setGeometry(16, 16, 457, 321);
    UseLayoutFont(m_box, FontUse::Columns);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_box->setReadOnly(true);
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("OKButton"));
    m_close->setGeometry(184, 360, 81, 25);
    UseLayoutFont(m_close);
    m_close->setAutoDefault(false);
    m_close->setDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    setTabOrder(m_box, m_close);
    OnLanguageChange(this, [this] { retranslate(); });
}

void DialogAbout::retranslate()
{
    m_box->setAccessibleName(tr("遊び方"));
    m_close->setText(tr("閉じる"));
    m_text = HowToPlayText();
    // The editor splits paragraphs at LF; a CR left in front of it would show as a glyph.
    QString paragraphs = m_text;
    paragraphs.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_box->setPlainText(paragraphs);
}

} // namespace ostrivan
