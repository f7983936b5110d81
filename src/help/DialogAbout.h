#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace ostrivan {

// The how-to-play dialog: the fixed text in a read-only box. Modeless; "閉じる" and Enter hide
// it, the close box and Esc discard it.
class DialogAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAbout(QWidget* parent);

    // The box's content exactly as it was put there, lines joined by CR LF. The editor itself
    // keeps paragraphs, not the line-break characters.
    QString text() const { return m_text; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_text;
    QPlainTextEdit* m_box = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace ostrivan
