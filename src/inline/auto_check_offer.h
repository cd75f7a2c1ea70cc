#pragma once
// The offer to check as you type, shown with check results while the switch is off and the user
// has not chosen: at most twice, the second time on the fifth ask after the first showing.

class Defaults;

// Whether to show the offer now. Each ask while the offer can still come may count in `defaults`.
bool askAutoCheckOffer(Defaults& defaults, bool isOn);
// Records the user's choice: no offer is made afterwards.
void recordAutoCheckChoice(Defaults& defaults);
