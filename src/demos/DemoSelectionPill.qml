import Parlavent

// The selection pill as the demos show it: the pill's own view, doing nothing.
SelectionPillView {}
