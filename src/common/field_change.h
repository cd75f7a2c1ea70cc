#pragma once
// Assigning an observed field: models emit their change signal only when the value changed.

// Assigns `value` to `field`; false when they were equal, and nothing was assigned.
template <typename T> bool assignChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
