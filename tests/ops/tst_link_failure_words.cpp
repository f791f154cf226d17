// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence an operation's end says of why the link gave up, built from
// the link's failure alone: what went unanswered, the frame builder's
// complaint, the port's own words.

#include <QTest>

#include "link/frames.h"
#include "ops/link_failure_words.h"

using namespace tarvex;

// Table-driven checks of worded(), which gives an outcome carrying a link failure a sentence as
// its detail. Each row supplies the outcome's kind and the failure's fields; the test builds the
// failure, passes it through worded() and compares the sentence, then checks that the data
// survived. A second test covers outcomes that arrive with a sentence already. No radio or port
// takes part. Both enums are declared as metatypes so that the table's columns can hold them.
Q_DECLARE_METATYPE(tarvex::OutcomeKind)
Q_DECLARE_METATYPE(tarvex::LinkFailure::Kind)

class TstLinkFailureWords : public QObject {
    Q_OBJECT
private slots:
    void words_of_the_failure_data()
    {
        // QFETCH finds a column by name and exact type, and a row's values are streamed in this
        // order, so a changed column must change in all three places.
        QTest::addColumn<OutcomeKind>("outcome");
        QTest::addColumn<LinkFailure::Kind>("kind");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("port_detail");
        QTest::addColumn<QString>("words");
        const OutcomeKind timed_out = OutcomeKind::TimedOut;
        const OutcomeKind broke = OutcomeKind::TransmissionError;
        QTest::newRow("settings unanswered") << timed_out << LinkFailure::Kind::TimedOut << int('X') << 0 << QString()
                                             << "The radio did not answer the settings (\"X\").";
        // Channels count from 0 in the failure and from 1 in the sentence: 2 is told as channel 3.
        QTest::newRow("channel unanswered") << timed_out << LinkFailure::Kind::TimedOut << int('W') << 2 << QString()
                                            << "The radio did not answer channel 3 (\"W\").";
        // The outcome timed out, so the sentence tells the unanswered request; neither the lost
        // port nor its "gone" shows.
        QTest::newRow("port lost under a read") << timed_out << LinkFailure::Kind::PortLost << int('S') << 0 << "gone"
                                                << "The radio did not answer the request for its settings (\"S\").";
        QTest::newRow("channel read unanswered") << timed_out << LinkFailure::Kind::Stopped << int('R') << 11 << QString()
                                                 << "The radio did not answer the request for channel 12 (\"R\").";
        // A command without a description of its own is named by its letter alone.
        QTest::newRow("service request unanswered") << timed_out << LinkFailure::Kind::TimedOut << int('Z') << 0 << QString()
                                                    << "The radio did not answer the request \"Z\".";
        // Under BadInput the detail becomes a sentence: first letter raised, full stop added.
        QTest::newRow("frame refused") << OutcomeKind::BadInput << LinkFailure::Kind::FrameRefused << int('W') << 0
                                       << "not a number" << "Not a number.";
        // Under TransmissionError the port's words pass through unchanged, with no full stop
        // added.
        QTest::newRow("port failed") << broke << LinkFailure::Kind::PortFailed << int('W') << 0
                                     << "The serial port does not send" << "The serial port does not send";
        QTest::newRow("unknown thrower") << broke << LinkFailure::Kind::PortFailed << 0 << 0 << QString()
                                         << "An unknown error ended the transmission.";
        // This row and the next share the failure kind BadReply; the outcome's kind decides
        // whether the detail is polished or left as it is.
        QTest::newRow("reply a decoder refused") << OutcomeKind::BadInput << LinkFailure::Kind::BadReply << int('R') << 0
                                                 << "channel 1: no such code" << "Channel 1: no such code.";
        QTest::newRow("reply the port broke under") << broke << LinkFailure::Kind::BadReply << int('R') << 0
                                                    << "read failed" << "read failed";
    }

    // The sentence becomes the outcome's detail; the failure's data and the
    // outcome's kind come through as they were.
    void words_of_the_failure()
    {
        QFETCH(OutcomeKind, outcome);
        QFETCH(LinkFailure::Kind, kind);
        QFETCH(int, command);
        QFETCH(int, channel);
        QFETCH(QString, port_detail);
        QFETCH(QString, words);
        LinkFailure failure{kind, quint8(command), channel, 3, port_detail, std::nullopt};
        const Outcome told = worded(Outcome(outcome).set_link_failure(failure));
        QCOMPARE(told.detail(), words);
        QCOMPARE(told.kind(), outcome);
        // A failed QVERIFY leaves the function, so the lines below never dereference a missing
        // failure.
        QVERIFY(told.link_failure());
        QCOMPARE(told.link_failure()->port_detail, port_detail);
        QCOMPARE(told.link_failure()->channel, channel);
    }

    // Ends the operations word themselves keep their own sentence.
    void other_ends_keep_their_words()
    {
        const Outcome busy = Outcome(OutcomeKind::Refused, QStringLiteral("busy"))
                                 .set_link_failure(LinkFailure::of(LinkFailure::Kind::Busy));
        QCOMPARE(worded(busy).detail(), QStringLiteral("busy"));
        // BadInput again, but this failure's "rule" must not replace the sentence already there.
        const Outcome refused = Outcome(OutcomeKind::BadInput, QStringLiteral("Channel 2: Rx."))
                                    .set_link_failure(LinkFailure::of(LinkFailure::Kind::PlanRefused, QStringLiteral("rule")));
        QCOMPARE(worded(refused).detail(), QStringLiteral("Channel 2: Rx."));
        // No link failure is attached here, and the detail must still come through.
        QCOMPARE(worded(Outcome(OutcomeKind::FileFailed, QStringLiteral("Cannot open x."))).detail(),
                 QStringLiteral("Cannot open x."));
    }
};

QTEST_GUILESS_MAIN(TstLinkFailureWords)
#include "tst_link_failure_words.moc"
