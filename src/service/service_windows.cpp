#include "service/service_windows.h"

#include "link/link.h"
#include "service/controls.h"

namespace tarvex {

ServiceWindows::ServiceWindows(Link& link)
    : m_link(link), m_form4(std::make_unique<Form4>(link))
{
    Form4* form4 = m_form4.get();
    m_link.set_display_Monit([form4](const ReplyPayload& payload) { form4->display_Monit(payload); });
}

ServiceWindows::~ServiceWindows()
{
    m_link.set_display_Monit({});
}

Form3& ServiceWindows::engineering()
{
    if (!m_form3)
        m_form3 = std::make_unique<Form3>(m_link);
    return *m_form3;
}

Form4& ServiceWindows::test() { return *m_form4; }

Form6& ServiceWindows::write_id()
{
    if (!m_form6)
        m_form6 = std::make_unique<Form6>(m_link);
    return *m_form6;
}

void ServiceWindows::show_engineering() { show_or_raise(engineering()); }
void ServiceWindows::show_test() { show_or_raise(test()); }
void ServiceWindows::show_write_id() { show_or_raise(write_id()); }

}  // namespace tarvex
