#pragma once
// The switch for sharing anonymous app results (whether auto-check works in each app and
// version, never the user's text) and the queue of results it keeps for upload. Turning it off
// empties the stored queue, so that nothing gathered before goes out later.

#include <QObject>

class Defaults;

class AppResultsReporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY isOnChanged)
public:
    explicit AppResultsReporter(Defaults& defaults, QObject* parent = nullptr);

    // On unless the user turned it off (a stored value that is no Bool reads on).
    bool isOn() const;
    // Every write stores the value, also the one already stored; off empties the queue.
    void setOn(bool on);

Q_SIGNALS:
    void isOnChanged();

private:
    Defaults& m_defaults;
};
