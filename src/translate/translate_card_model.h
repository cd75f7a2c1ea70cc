#pragma once
// What the action windows use of a Translate card's model: reading the sentence around a
// read-only selection once the window shows, cancelling its work as the window goes, and the
// change of size the window fits its panel to.

#include <QObject>

class TranslateCardModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts the card: reads the surrounding text once for read-only text, then translates.
    Q_INVOKABLE virtual void readAround() = 0;
    // Abandons the running translation and explanation; their late results are dropped.
    virtual void cancelTasks() = 0;

Q_SIGNALS:
    // What the card shows changed size: its window fits it again.
    void contentChanged();
};
