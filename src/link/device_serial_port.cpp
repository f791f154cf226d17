// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/device_serial_port.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace tarvex {

DeviceSerialPort::DeviceSerialPort(DeviceResolver resolver, QObject* parent)
    : SerialPort(parent), resolver_(std::move(resolver)) {}

void DeviceSerialPort::set_comm_port(int number) { comm_port_ = number; }

int DeviceSerialPort::comm_port() const { return comm_port_; }

void DeviceSerialPort::set_rthreshold(int value) {
    // A negative threshold is stored as 0, which raises no receive events.
    rthreshold_ = std::max(value, 0);
    if (rthreshold_ > 0 && in_buffer_count() >= rthreshold_) queue_receive_event();
}

int DeviceSerialPort::rthreshold() const { return rthreshold_; }

void DeviceSerialPort::queue_receive_event() {
    // Repeated calls before the event loop runs share one queued call.
    if (receive_event_queued_) return;
    receive_event_queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, session = session_] {
            // Cleared before the signal goes out, so a handler that sets the threshold again can
            // queue another event.
            receive_event_queued_ = false;
            if (session == session_) raise_receive_event_if_due();
        },
        Qt::QueuedConnection);
}

// Threshold and byte count are read afresh here: if 5 bytes waited at queueing but were read
// since, nothing is emitted.
void DeviceSerialPort::raise_receive_event_if_due() {
    // A closed port counts no bytes.
    if (rthreshold_ > 0 && in_buffer_count() >= rthreshold_) emit receive_event();
}

}  // namespace tarvex
