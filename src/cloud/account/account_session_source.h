#pragma once
// Where the account session is reached by a model made before it: the app builds the session on
// first use, once the start-up's device reset has run, so a holder asks each time.

class AccountSession;

class AccountSessionSource {
public:
    virtual ~AccountSessionSource() = default;
    virtual AccountSession& accountSession() = 0;
};
