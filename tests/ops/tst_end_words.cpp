// SPDX-License-Identifier: GPL-3.0-or-later
// A report line's words built from an outcome's failure: the same words the
// window's last box says of that end (the write and the read paths are
// checked against the link's own notices in tst_operation_paths).

#include <QTest>

#include "link/frames.h"
#include "ops/end_words.h"
#include "ops/service_operations.h"

using namespace tarvex;

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so both types are
// declared to it, at global scope as the macro requires.
Q_DECLARE_METATYPE(tarvex::EndOf)
Q_DECLARE_METATYPE(tarvex::Outcome)

namespace {

// The outcome's kind and the link failure's kind are passed separately because they can differ:
// the lost port row pairs TimedOut with PortLost.
Outcome failed(OutcomeKind kind, const QString& detail, LinkFailure failure)
{
    return Outcome(kind, detail).set_link_failure(std::move(failure));
}

// Builds a failure tied to one request; ends without a request use LinkFailure::of instead. The
// channel counts from zero, so 2 goes with "channel 3" in the messages. The braces fill the
// members by position, so their order must match LinkFailure.
LinkFailure request(LinkFailure::Kind kind, quint8 command_byte, int channel = 0)
{
    return {kind, command_byte, channel, 1, {}, std::nullopt};
}

}  // namespace

// Table test of end_words, which needs only the operation and the outcome: no link, radio or
// window takes part.
class TstEndWords : public QObject {
    Q_OBJECT
private slots:
    void words_of_an_end_data()
    {
        QTest::addColumn<EndOf>("operation");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("words");
        const QString unanswered = QStringLiteral("The radio did not answer channel 3 (\"R\").");
        // A default-constructed Outcome stands for success and carries no link failure.
        QTest::newRow("write ok") << EndOf::Write << Outcome() << "Write OK";
        QTest::newRow("read stopped by the closed progress window")
            << EndOf::Read
            << failed(OutcomeKind::Cancelled, QStringLiteral("The progress window was closed."),
                      request(LinkFailure::Kind::Stopped, command::kChannelRead, 2))
            << "Read cancelled. The channels read before it stopped are in the window: read again for the whole plan.";
        // The outcome says TimedOut and has a detail, yet the words are the bare "Read Error": the
        // lost port decides, and the detail is left out.
        QTest::newRow("read of a lost port at a channel")
            << EndOf::Read << failed(OutcomeKind::TimedOut, unanswered, request(LinkFailure::Kind::PortLost, command::kChannelRead, 2))
            << "Read Error";
        QTest::newRow("read of a closed port")
            << EndOf::Read << failed(OutcomeKind::PortClosed, {}, LinkFailure::of(LinkFailure::Kind::PortClosed))
            << "please check COM Port";
        // This row and the stopped read are both OutcomeKind::Cancelled, but a cancel on request
        // yields no words at all.
        QTest::newRow("write cancelled on request")
            << EndOf::Write << failed(OutcomeKind::Cancelled, {}, request(LinkFailure::Kind::Cancelled, command::kChannelWrite))
            << QString();
        QTest::newRow("write whose port failed")
            << EndOf::Write
            << failed(OutcomeKind::TransmissionError, QStringLiteral("COM1: the device has gone"),
                      request(LinkFailure::Kind::PortFailed, command::kChannelWrite))
            << "Transmission ERROR COM1: the device has gone";
        // The detail is dropped for a fixed text. Its comma is the full-width character, so an
        // ASCII comma would fail the comparison.
        QTest::newRow("ID refused before a frame")
            << EndOf::IdWrite
            << failed(OutcomeKind::BadInput, QStringLiteral("The ID \"x\" is no whole number."),
                      LinkFailure::of(LinkFailure::Kind::FrameRefused, QStringLiteral("The ID \"x\" is no whole number.")))
            << "ID error，Please Check again";
        // Here the detail follows the fixed part, which has two spaces before "ERROR".
        QTest::newRow("ID write unanswered")
            << EndOf::IdWrite
            << failed(OutcomeKind::TimedOut, QStringLiteral("The radio did not answer the request \"Z\"."),
                      request(LinkFailure::Kind::TimedOut, command::kIdWrite))
            << "Write ID  ERROR The radio did not answer the request \"Z\".";
        QTest::newRow("ID read of a busy link")
            << EndOf::IdRead
            << failed(OutcomeKind::Refused, service_text::kLinkBusy, LinkFailure::of(LinkFailure::Kind::Busy))
            << service_text::kLinkBusy;
        // Same outcome and failure as the plan read of a closed port above; only the operation
        // differs, and with it the words.
        QTest::newRow("ID read of a closed port")
            << EndOf::IdRead << failed(OutcomeKind::PortClosed, {}, LinkFailure::of(LinkFailure::Kind::PortClosed))
            << "Please Open COM";
    }

    void words_of_an_end()
    {
        QFETCH(EndOf, operation);
        QFETCH(Outcome, outcome);
        QFETCH(QString, words);
        // The comparison is exact, so spacing, letter case and punctuation in the table all count.
        QCOMPARE(end_words(operation, outcome), words);
    }
};

QTEST_GUILESS_MAIN(TstEndWords)
#include "tst_end_words.moc"
