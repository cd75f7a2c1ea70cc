#include "platform/linux/atspi_focus_search.h"

#include <QDBusError>
#include <QDBusMessage>

#include <gtest/gtest.h>

namespace {

QDBusMessage answerWith(const QList<QVariant>& arguments)
{
    return QDBusMessage::createMethodCall(u"org.a11y.atspi.Registry"_qs, u"/"_qs, u"org.a11y.atspi.Accessible"_qs, u"GetState"_qs)
        .createReply(arguments);
}

}  // namespace

// The states and interfaces another app names are read only as the bus defines them: two words of
// states, a list of names; anything else tells nothing, and the walk passes the element by.
TEST(AtSpiFocusSearch, OnlyWellFormedAnswersRankAnElement)
{
    const auto error = QDBusMessage::createMethodCall(u"a.b"_qs, u"/"_qs, u"a.b"_qs, u"c"_qs).createErrorReply(QDBusError::NoReply, u"no"_qs);
    EXPECT_EQ(AtSpiFocusSearch::statesOf(answerWith({QVariant::fromValue(QList<uint>{1u << 12, 0u})})),
              (std::array<quint32, 2>{1u << 12, 0u}));
    EXPECT_EQ(AtSpiFocusSearch::statesOf(answerWith({QVariant::fromValue(QList<uint>{1u})})), std::nullopt);
    EXPECT_EQ(AtSpiFocusSearch::statesOf(answerWith({QVariant::fromValue(QList<uint>{1u, 2u, 3u})})), std::nullopt);
    EXPECT_EQ(AtSpiFocusSearch::statesOf(answerWith({u"focused"_qs})), std::nullopt);
    EXPECT_EQ(AtSpiFocusSearch::statesOf(answerWith({})), std::nullopt);
    EXPECT_EQ(AtSpiFocusSearch::statesOf(error), std::nullopt);

    EXPECT_EQ(AtSpiFocusSearch::interfacesOf(answerWith({QStringList{u"org.a11y.atspi.Text"_qs}})),
              QStringList{u"org.a11y.atspi.Text"_qs});
    EXPECT_EQ(AtSpiFocusSearch::interfacesOf(answerWith({u"org.a11y.atspi.Text"_qs})), std::nullopt);
    EXPECT_EQ(AtSpiFocusSearch::interfacesOf(error), std::nullopt);

    EXPECT_EQ(AtSpiFocusSearch::childrenOf(answerWith({u"x"_qs})), std::nullopt);
    EXPECT_EQ(AtSpiFocusSearch::childrenOf(error), std::nullopt);
}
