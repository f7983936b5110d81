#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ostrivan {

// The version dialog: icon, title, version and a one-line notice. Modal, created anew for each
// showing; "OK", Enter and Esc close it.
class FrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit FrmAbout(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_disclaimer = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace ostrivan
