#pragma once
// Plain-HTTP transports to the fake servers on 127.0.0.1, in the shapes the adapters take: the
// whole body, or the body's lines as they arrive. Replies are read until Content-Length or close.

#include "cloud/net/transport_types.h"

DataTransport loopbackDataTransport();
StreamTransport loopbackStreamTransport();
