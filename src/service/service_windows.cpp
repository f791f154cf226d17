// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/service_windows.h"

#include "link/link.h"

namespace tarvex {

ServiceWindows::ServiceWindows(Link& link, Host& host)
    : link_(link), host_(host), test_(std::make_unique<TestWindow>(link, host))
{
}

ServiceWindows::~ServiceWindows() = default;

EngineeringWindow& ServiceWindows::engineering()
{
    if (!engineering_)
        engineering_ = std::make_unique<EngineeringWindow>(link_, host_);
    return *engineering_;
}

TestWindow& ServiceWindows::test() { return *test_; }

WriteIdWindow& ServiceWindows::write_id()
{
    if (!write_id_)
        write_id_ = std::make_unique<WriteIdWindow>(link_, host_);
    return *write_id_;
}

}  // namespace tarvex
