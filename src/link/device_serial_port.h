// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the host's serial port backends share (QtSerialPort, WinSerialPort):
// the port number and the device it resolves to, the receive threshold, and
// receive events raised from the event loop.

#include <functional>
#include <memory>

#include "link/serial_port.h"

namespace tarvex {

class DeviceSerialPort : public SerialPort {
    Q_OBJECT
public:
    // Finds the device of a port number; device_for_port() unless a caller
    // (the command-line tool given a device outright) wants another.
    using DeviceResolver = std::function<QString(int port_number)>;

    DeviceSerialPort(DeviceResolver resolver, QObject* parent);

    void set_comm_port(int number) override;
    int comm_port() const override;
    // With 1, receive_event() follows every arrival of bytes (the backend
    // calls raise_receive_event_if_due()), and is also raised from the event
    // loop, never from inside the call, when bytes are already waiting.
    void set_rthreshold(int value) override;
    int rthreshold() const override;

protected:
    // A port on one device named outright: every port number reaches it, and
    // its messages name the device alone rather than a port number nobody chose.
    template <class Port>
    static std::unique_ptr<Port> make_on_device(const QString& device) {
        auto port = std::make_unique<Port>([device](int) { return device; });
        port->named_by_device_ = true;
        return port;
    }

    void queue_receive_event();
    void raise_receive_event_if_due();

    DeviceResolver resolver_;
    bool named_by_device_ = false;       // made by make_on_device()
    int comm_port_ = 1;
    quint64 session_ = 0;                // counts opens, so late events of an old one are dropped

private:
    int rthreshold_ = 0;
    bool receive_event_queued_ = false;
};

}  // namespace tarvex
