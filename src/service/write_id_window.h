#pragma once
// Form6, the Write ID window: writes a 32-bit ID into radio after radio,
// counting the successes and stepping the ID on, and reads an ID back.

#include <QPalette>

#include "link/service_ops.h"
#include "service/service_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex {

class Link;

class Form6 : public ServiceWindow, public IdView {
    Q_OBJECT
public:
    explicit Form6(Link& link, QWidget* parent = nullptr);

    // The window's load step: ID "0", success count "0".
    void load() override;
    bool operation_running() const { return m_running > 0; }

    QString id_text() const override;
    void set_id_text(const QString& text) override;
    void set_id_colour(IdBoxColour colour) override;
    int success_count() const override;
    void set_success_count(int count) override;
    void set_write_enabled(bool enabled) override;
    void set_read_enabled(bool enabled) override;

protected:
    bool may_reload() const override { return m_running == 0; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Command1_Click();   // "Write ID"
    void Command2_Click();   // "Read ID"
    // The KeyPress filter of the ID box; true when the key is swallowed.
    bool Text1_KeyPress(QKeyEvent* event);

    Link& m_link;
    int m_running = 0;
    QPalette m_design_palette;   // the ID box's colours before any outcome

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QPushButton* Command1;
    QPushButton* Command2;
};

}  // namespace tarvex
