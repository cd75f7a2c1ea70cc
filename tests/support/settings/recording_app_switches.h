/*
 * Setters store the new value before logging it, so the getters answer with the last write while
 * `writes` keeps the whole sequence. The state is public, so a test can seed it without leaving an
 * entry in the log. Reads are not logged.
 */
#pragma once
// The Apps panel's switches as a test sets them, with every write recorded in order
// ("setPillOn false", "turnBackOn org.xfce.mousepad", …).

#include "settings/apps_panel_model.h"
#include "support/common/call_log.h"

#include <vector>

class RecordingInlineAppSwitches final : public InlineAppSwitches {
public:
    bool predictOn() const override { return predict; }
    void setPredictOn(bool on) override
    {
        predict = on;
        record(u"setPredictOn"_qs, on);
    }
    bool predictOwnKeyOn() const override { return predictOwnKey; }
    void setPredictOwnKeyOn(bool on) override
    {
        predictOwnKey = on;
        record(u"setPredictOwnKeyOn"_qs, on);
    }
    bool pillOn() const override { return pill; }
    void setPillOn(bool on) override
    {
        pill = on;
        record(u"setPillOn"_qs, on);
    }
    QStringList predictAppsOff() const override { return predictOff; }
    void setPredictAppsOff(const QStringList& ids) override
    {
        predictOff = ids;
        // The ids "a" and "b" give "setPredictAppsOff [a, b]"; an empty list gives
        // "setPredictAppsOff []".
        writes << u"setPredictAppsOff [%1]"_qs.arg(ids.join(u", "_qs));
    }
    // The test's list as it stands; the time asked is kept.
    std::vector<InlineAppOff> appsOffNow(const QDateTime& now) const override
    {
        askedAt = now;
        return appsOff;
    }
    void turnBackOn(const QString& id) override
    {
        // Drops every entry with this id. An unknown id leaves the list as it was, but the call is
        // still logged.
        std::erase_if(appsOff, [&id](const InlineAppOff& app) { return app.id == id; });
        writes << u"turnBackOn "_qs + id;
    }

    bool predict = true;
    bool predictOwnKey = false;
    bool pill = true;
    QStringList predictOff;
    std::vector<InlineAppOff> appsOff;
    // Mutable because appsOffNow is const and still has to note the time; it is null until the
    // first such call.
    mutable QDateTime askedAt;
    CallLog writes;

private:
    void record(const QString& name, bool on) { writes << name + (on ? u" true"_qs : u" false"_qs); }
};
