#pragma once

// While it lives, what is written to standard error goes nowhere: for a
// library that reports its failures there in English, where the program
// reports them itself in German. The program's other threads must not be
// writing meanwhile; before and after, standard error is as it was.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    // Standard error's own file descriptor, kept aside, or -1.
    int kept_;
};
