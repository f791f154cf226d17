#include "service/service_windows.h"

#include "link/link.h"
#include "service/controls.h"
#include "service/engineering_window.h"
#include "service/test_window.h"
#include "service/write_id_window.h"

namespace tarvex {

ServiceWindows::ServiceWindows(Link& link)
    : m_link(link), m_form4(std::make_unique<Form4>(link))
{
    // Reports are decoded into the test window even while it is closed, so
    // that it shows the latest values when opened again.
    Form4* form4 = m_form4.get();
    m_link.set_display_Monit([form4] { form4->display_Monit(); });
}

ServiceWindows::~ServiceWindows()
{
    m_link.set_display_Monit({});
}

void ServiceWindows::show_engineering()
{
    if (!m_form3)
        m_form3 = std::make_unique<Form3>(m_link);
    else if (!m_form3->isVisible() && !m_form3->operation_running())
        m_form3->load();
    show_or_raise(*m_form3);
}

void ServiceWindows::show_test()
{
    if (!m_form4->isVisible() && m_link.state().monitor_mode == 0)
        m_form4->load();
    show_or_raise(*m_form4);
}

void ServiceWindows::show_write_id()
{
    if (!m_form6)
        m_form6 = std::make_unique<Form6>(m_link);
    else if (!m_form6->isVisible() && !m_form6->operation_running())
        m_form6->load();
    show_or_raise(*m_form6);
}

void ServiceWindows::close_all()
{
    for (QWidget* window : {static_cast<QWidget*>(m_form3.get()),
                            static_cast<QWidget*>(m_form4.get()),
                            static_cast<QWidget*>(m_form6.get())}) {
        if (window)
            window->close();
    }
}

}  // namespace tarvex
