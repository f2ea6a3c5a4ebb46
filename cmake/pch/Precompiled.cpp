// The object the shared precompiled header is built with; it has no code of its own.
