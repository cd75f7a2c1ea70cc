#pragma once
// Qt 6.4's accessibility for Qt Quick items reports no item as disabled, whatever its `enabled`:
// a screen reader would offer a dimmed button and "press" it to no effect. Once installed, every
// Qt Quick item's accessible reads as disabled (neither enabled nor sensitive over AT-SPI, and no
// Tab stop) while the item is disabled, and offers no actions then. Each action is named once;
// the boxes of items, windows, widgets and characters are in the screen's pixels, under any scale
// factor; and an item beneath a shown sheet over its window (`coversWindow`) reads as not showing.
// All else is Qt's own.

// Installs the accessible factory, or puts it back on top of those installed since (Quick widgets
// install their own on first use): ours must be asked first.
void exposeDisabledQuickItems();
