/*
 * Gives views the host alone, taken from the live account service base URL.
 */
#include "review/account_site.h"

#include "cloud/account/sign_in_addresses.h"

QString QmlAccountSite::host()
{
    return AccountEndpoints::live().accountServiceBaseURL.host();
}
