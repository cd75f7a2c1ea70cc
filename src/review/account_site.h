#pragma once
// The account service's web site as the views name it: the sign-in cards say which host the
// browser opens. Its origin is a build setting (AccountEndpoints).

#include <QObject>
#include <QString>

class QmlAccountSite final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString host READ host CONSTANT)
public:
    using QObject::QObject;
    static QString host();
};
