// The refusal flag over the client floor of cloud operations that talk to the fake hosted service.
#include "review/client_refusal_state.h"

#include "support/cloud/cloud_operations_fixture.h"
#include "support/common/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A check the service answers with its refusal of this client version.
void checkRefusedAsOutdated(CloudOperationsFixture& f)
{
    f.hosted.enqueue("check", FakeHostedService::json(400, Json{{"error", "client_outdated"}, {"message", "Please update."}}));
    const SuggestionRequest request{QStringLiteral("Their here."),
                                    SuggestionSteeringContext(defaultDomainProfile, {}, ReplacementScope::sentence, 3,
                                                              SuggestionMode::check, false, std::nullopt)};
    EXPECT_THROW(runTask(f.cloud.suggestions(request)), CloudCheckError);
}

}  // namespace

TEST(ClientRefusalState, TheServiceRefusingThisVersionMarksItOutdatedOnce)
{
    CloudOperationsFixture f;
    f.signIn();
    ClientRefusalState state;
    state.follow(f.cloud.floor());
    QSignalSpy changes(&state, &UpdateRequired::changed);
    EXPECT_FALSE(state.isOutdated());

    checkRefusedAsOutdated(f);
    EXPECT_TRUE(state.isOutdated());
    EXPECT_EQ(changes.count(), 1);

    // A second refusal, even one the floor announced again, changes nothing.
    f.cloud.floor().refuse(QStringLiteral("Again."));
    Q_EMIT f.cloud.floor().clientRefused();
    EXPECT_TRUE(state.isOutdated());
    EXPECT_EQ(changes.count(), 1);
}

TEST(ClientRefusalState, ARefusalBeforeItFollowsTheFloorCountsAtOnce)
{
    CloudOperationsFixture f;
    f.signIn();
    checkRefusedAsOutdated(f);
    ClientRefusalState state;
    QSignalSpy changes(&state, &UpdateRequired::changed);
    state.follow(f.cloud.floor());
    EXPECT_TRUE(state.isOutdated());
    EXPECT_EQ(changes.count(), 1);
}
