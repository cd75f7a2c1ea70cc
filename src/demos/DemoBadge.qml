import QtQuick
import Parlavent

// The real inline badge as a demo shows it: focused (count -1) or with a count of issues.
InlineBadgeView {
    id: demoBadge
    property int count: -1
    badge: state.badge
    grip: state.grip
    DemoBadgeState {
        id: state
        count: demoBadge.count
    }
}
