#ifndef GAMETICKS_H
#define GAMETICKS_H

class QObject;

// Lets the game loop of the engine that created `inEngine` run `ticks` more
// ticks of 1/60 s, counted through the engine's scheduler: the wait for a test
// that checks something did not move while the game went on. False when the
// loop does not tick that often within `timeoutMs`.
bool waitForGameTicks(const QObject *inEngine, int ticks, int timeoutMs = 5000);

#endif // GAMETICKS_H
