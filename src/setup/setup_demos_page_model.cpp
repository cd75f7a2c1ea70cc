/*
 * Presents the setup model's demo state as tabs, an instruction line and a counter, and turns tab
 * clicks and Next into changes of that state. The current demo and the seen and done sets stay in
 * SetupModel; each getter computes its answer from them when asked. An action writes to the model,
 * whose signals come back as the one changed signal, so a bound view reads every property again.
 * Tabs, counter and stepping all rest on the demo's raw number.
 */
#include "setup/setup_demos_page_model.h"

#include "setup/onboarding_progress.h"
#include "setup/setup_model.h"

#include <QVariantMap>

namespace setup_demos {

const std::vector<SetupDemo>& all()
{
    // The order must match the numeric values of SetupDemo: raw casts a demo to its number and
    // fromRaw uses that number as an index here. If the two differed, a tab would select another
    // demo than the one it names. The list is built once, on first use.
    static const std::vector<SetupDemo> demos{SetupDemo::underlines, SetupDemo::check,   SetupDemo::rewrite,
                                              SetupDemo::translate,  SetupDemo::predict, SetupDemo::summarize};
    return demos;
}

std::optional<SetupDemo> fromRaw(int raw)
{
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index. With six demos, 5 gives summarize and 6 gives none.
    if (raw < 0 || raw >= int(all().size()))
        return std::nullopt;
    return all()[size_t(raw)];
}

int raw(SetupDemo demo)
{
    return int(demo);
}

QString title(SetupDemo demo)
{
    switch (demo) {
    case SetupDemo::underlines: return QObject::tr("Auto-check");
    case SetupDemo::check: return QObject::tr("Check");
    case SetupDemo::rewrite: return QObject::tr("Rewrite");
    case SetupDemo::translate: return QObject::tr("Translate");
    case SetupDemo::predict: return QObject::tr("Predict");
    case SetupDemo::summarize: return QObject::tr("Summarize");
    }
    return {};
}

QString instruction(SetupDemo demo)
{
    switch (demo) {
    case SetupDemo::underlines:
        return QObject::tr("Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**");
    case SetupDemo::check:
        return QObject::tr(
            "**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.");
    case SetupDemo::rewrite: return QObject::tr("**Select your own words and click Rewrite** for another way to say it.");
    case SetupDemo::translate: return QObject::tr("**Select text you’re reading and click Translate.** Any language.");
    case SetupDemo::predict:
        return QObject::tr("The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**");
    case SetupDemo::summarize: return QObject::tr("**Click the badge in a chat’s message box** to catch up on what you missed.");
    }
    return {};
}

QString tabValue(bool current, bool opened, bool done)
{
    // Done outranks current: a finished demo that is also the open one reads "Done". A current tab
    // reads "Current" whether or not it is marked as opened.
    if (done)
        return QObject::tr("Done");
    if (current)
        return QObject::tr("Current");
    return opened ? QString() : QObject::tr("Not opened yet");
}

QString counter(SetupDemo demo)
{
    // Raw numbers start at 0 and the counter at 1: predict has raw 4 and reads "5 of 6".
    return QObject::tr("%1 of %2").arg(raw(demo) + 1).arg(all().size());
}

}  // namespace setup_demos

SetupDemosPageModel::SetupDemosPageModel(SetupModel& model, QObject* parent) : QObject(parent), m_model(model)
{
    connect(&m_model, &SetupModel::demoChanged, this, &SetupDemosPageModel::changed);
    connect(&m_model, &SetupModel::demosSeenChanged, this, &SetupDemosPageModel::changed);
    connect(&m_model, &SetupModel::demosDoneChanged, this, &SetupDemosPageModel::changed);
}

QVariantList SetupDemosPageModel::tabs() const
{
    QVariantList tabs;
    for (SetupDemo demo : setup_demos::all()) {
        const bool current = demo == m_model.demo();
        const bool opened = m_model.demosSeen().contains(demo);
        const bool done = m_model.demosDone().contains(demo);
        tabs.append(QVariantMap{{QStringLiteral("raw"), setup_demos::raw(demo)},
                                {QStringLiteral("title"), setup_demos::title(demo)},
                                {QStringLiteral("current"), current},
                                {QStringLiteral("opened"), opened},
                                {QStringLiteral("done"), done},
                                {QStringLiteral("value"), setup_demos::tabValue(current, opened, done)}});
    }
    return tabs;
}

QString SetupDemosPageModel::instruction() const
{
    return setup_demos::instruction(m_model.demo());
}

QString SetupDemosPageModel::counter() const
{
    return setup_demos::counter(m_model.demo());
}

bool SetupDemosPageModel::isLast() const
{
    return m_model.demo() == setup_demos::all().back();
}

int SetupDemosPageModel::current() const
{
    return setup_demos::raw(m_model.demo());
}

void SetupDemosPageModel::selectDemo(int raw)
{
    // The number comes from the view, so one outside the range is ignored before speech or the
    // current demo is touched.
    const std::optional<SetupDemo> demo = setup_demos::fromRaw(raw);
    if (!demo)
        return;
    // Speech stops before the switch, so the earlier demo's reading does not run on under the next
    // one. Clicking the current tab stops it too.
    m_model.stopSpeech();
    m_model.setDemo(*demo);
}

void SetupDemosPageModel::advance()
{
    if (isLast()) {
        m_model.markDemoRan();  // Continue counts, whether or not a demo was completed
        m_model.setStep(SetupStep::signIn);
        return;
    }
    m_model.stopSpeech();
    // The optional is read without a test because the last demo has returned above: from raw 4 the
    // next is 5, still in range. This holds only while the list order and the enum values agree.
    m_model.setDemo(*setup_demos::fromRaw(current() + 1));
}
