#include "help/DialogAbout.h"

#include "help/AppInfo.h"
#include "help/HowToPlayText.h"
#include "platform/DialogFrame.h"
#include "platform/DialogSetup.h"
#include "platform/Fonts.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ostrivan {

DialogAbout::DialogAbout(QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_text(QString::fromStdString(HowToPlayText()))
{
    // No button answers Esc here: it is the close box, which discards the window.
    new DialogSetup(this, {"DialogAbout",
                           QString::fromUtf8(kAppTitle),
                           {487, 397},
                           {184, 250},
                           true,
                           false,
                           DialogLook::Esc::CloseBox});
    setAttribute(Qt::WA_DeleteOnClose);

    m_box = new QPlainTextEdit(this);
    m_box->setObjectName(QStringLiteral("Text1"));
    // The window's caption is the game's title; the box says what it holds.
    m_box->setAccessibleName(QString::fromUtf8("遊び方"));
    m_box->setGeometry(16, 16, 457, 321);
    m_box->setFont(LayoutFont());
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_box->setReadOnly(true);
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The editor splits paragraphs at LF; a CR left in front of it would show as a glyph.
    QString paragraphs = m_text;
    paragraphs.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_box->setPlainText(paragraphs);

    m_close = new QPushButton(QString::fromUtf8("閉じる"), this);
    m_close->setObjectName(QStringLiteral("OKButton"));
    m_close->setGeometry(184, 360, 81, 25);
    m_close->setFont(LayoutFont());
    m_close->setAutoDefault(false);
    m_close->setDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    setTabOrder(m_box, m_close);
}

void DialogAbout::keyPressEvent(QKeyEvent* event)
{
    // Enter reads as "done reading" wherever the focus is, yet "閉じる" stays no default button,
    // so it keeps its plain frame.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_close->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ostrivan
