#pragma once
// The Setup window's demos step: the six demos in order with their tab titles and instruction
// lines (`setup_demos::`), each tab's marks (current, opened, done) as the page draws them, the
// counter, and the two actions: a tab makes its demo current, Next goes to the next demo and, on
// the last, Continue marks that a demo ran and goes on to the sign-in step. The demo state itself
// lives in the SetupModel. Main thread only.

#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

enum class SetupDemo;
class SetupModel;

namespace setup_demos {

// The demos in the order of the tabs, of Next and of the counter.
const std::vector<SetupDemo>& all();
// The demo of a raw value (0 to 5); none outside.
std::optional<SetupDemo> fromRaw(int raw);
int raw(SetupDemo demo);
QString title(SetupDemo demo);
// Markdown: the spans between double asterisks are bold.
QString instruction(SetupDemo demo);
// What assistive software reads for a tab: "Done", "Current", "" (opened) or "Not opened yet".
QString tabValue(bool current, bool opened, bool done);
// "3 of 6".
QString counter(SetupDemo demo);

}  // namespace setup_demos

class SetupDemosPageModel final : public QObject {
    Q_OBJECT
    // [{raw, title, current, opened, done, value}] in tab order.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(QString instruction READ instruction NOTIFY changed)
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(bool isLast READ isLast NOTIFY changed)
    Q_PROPERTY(int current READ current NOTIFY changed)
public:
    // `stopSpeech` ends what a demo may have started to read aloud.
    explicit SetupDemosPageModel(SetupModel& model, QObject* parent = nullptr);

    QVariantList tabs() const;
    QString instruction() const;
    QString counter() const;
    bool isLast() const;
    int current() const;

    // A tab: its demo becomes current (and opened); the current one's tab changes nothing else.
    Q_INVOKABLE void selectDemo(int raw);
    // Next, or Continue on the last demo.
    Q_INVOKABLE void advance();

Q_SIGNALS:
    void changed();

private:
    SetupModel& m_model;
};
