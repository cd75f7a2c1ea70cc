#pragma once
// The short description of this setup that "Copy Support Info" puts on the clipboard for
// support mails. Built only from the feedback fields and check identifiers, so no key, token or
// header value of a service can reach it.

#include "app/feedback_link.h"

#include <QString>
#include <QStringList>

// "Parlavent 2.3.1 (linux) · Debian GNU/Linux 12 · OpenAI · signed out", then, when there are
// recent hosted checks (newest first), a line "Recent checks: id1, id2".
QString supportInfoText(const FeedbackLink::Fields& fields, const QStringList& recentCheckIDs);
