// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the link shows the user: status texts, message texts and captions,
// word for word as the radio's technicians know them (full-width commas and
// the odd capitals included).

#include <QString>

namespace tarvex::link_text {

// Captions. An empty caption shows the program's title.
inline const QString kNote = QStringLiteral("NOTE");
inline const QString kProgramTitle;

// The transmit path.
inline const QString kCheckComPort = QStringLiteral("Please check COM Port");

// The reply timer giving an operation up.
inline const QString kTimeoutStatus = QStringLiteral("Transmission Error");
inline const QString kTimeoutMessage = QStringLiteral("Transmission Error，Check Radio");
inline const QString kPortStatusPlaceholder = QStringLiteral("COM");

// The progress window closed during a write or read: the operation stops.
inline const QString kWriteCancelled = QStringLiteral("Write cancelled");
inline const QString kWriteCancelledMessage =
    QStringLiteral("Write cancelled. The radio may now hold a partial plan: write it again.");
inline const QString kReadCancelled = QStringLiteral("Read cancelled");
inline const QString kReadCancelledMessage =
    QStringLiteral("Read cancelled. The channels read before it stopped are in the window: read again for the whole plan.");

// Anything that breaks an operation down on the way.
inline const QString kTransmissionError = QStringLiteral("Transmission ERROR");

// Write.
inline const QString kWriteCaption = QStringLiteral("Write data to Radio");
inline const QString kWriting = QStringLiteral("Writing......");
inline const QString kWriteOk = QStringLiteral("Write OK");

// Read.
inline const QString kReadPortClosed = QStringLiteral("please check COM Port");
inline const QString kReadCaption = QStringLiteral("Read data from Radio");
inline const QString kReading = QStringLiteral("Reading......");
inline const QString kReadOk = QStringLiteral("Read OK");
inline const QString kReadError = QStringLiteral("Read Error");
inline const QString kReadFinished = QStringLiteral("Read Finished");
inline const QString kChannelNumberError = QStringLiteral("Channel number error");

// A frequency whose step count the channel frame cannot carry, in the words of
// the write-time rules: "Num7Channl Tx Frequency out of range，Please edit again".
inline QString frequency_out_of_range(int channel_number, const QString& which)
{
    return QStringLiteral("Num%1Channl %2 Frequency out of range，Please edit again")
        .arg(channel_number)
        .arg(which);
}

}  // namespace tarvex::link_text
