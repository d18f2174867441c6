import QtTest 1.1
SignalSpy {}
