#pragma once
// Where the drafts' images come from outside this computer: the account's copy of a stored image
// and the picture at a web address. The app implements it over the cloud operations.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

class DraftImageRemote {
public:
    virtual ~DraftImageRemote() = default;

    // An image's bytes from the account (ids in lower case); throws the account-sync errors.
    virtual QCoro::Task<QByteArray> download(QString imageID, QString draftID) = 0;
    // The picture at a web address, fetched by the hosted service; also throws DraftImageRefusal.
    virtual QCoro::Task<QByteArray> fetchLink(QString link) = 0;

protected:
    DraftImageRemote() = default;
    DraftImageRemote(const DraftImageRemote&) = default;
    DraftImageRemote& operator=(const DraftImageRemote&) = default;
};
