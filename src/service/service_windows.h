#pragma once
// The three service windows as the main window opens them from its menu
// "Program(&P)": modeless, without owner, and brought forward when already
// open. Each window is made once and kept: closing it only hides it, so that
// an operation still waiting when its window is closed finishes on a live
// view. Opening a closed window again runs its load step anew, as a freshly
// loaded window would, unless an operation of it is still running; the test
// window keeps its latest values while the radio is still reporting.

#include <memory>

namespace tarvex {

class Form3;
class Form4;
class Form6;
class Link;

class ServiceWindows {
public:
    // Installs the test window's display_Monit on the link.
    explicit ServiceWindows(Link& link);
    ~ServiceWindows();

    void show_engineering();   // "Engineering model": Form3
    void show_test();          // "TEST model": Form4
    void show_write_id();      // "Write ID": Form6

    // Closes every window that is open (the main window's shutdown).
    void close_all();

    Form3* engineering_window() const { return m_form3.get(); }
    Form4* test_window() const { return m_form4.get(); }
    Form6* write_id_window() const { return m_form6.get(); }

private:
    Link& m_link;
    std::unique_ptr<Form3> m_form3;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form6> m_form6;
};

}  // namespace tarvex
