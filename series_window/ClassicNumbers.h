#pragma once

// While it lives, the C library writes numbers on the calling thread in the
// notation of files and programs ("3.5"), whatever the user's locale would
// (a German desktop's "3,5"): for a library that formats the numbers of a
// file with printf. Other threads, and this one before and after, keep the
// locale they have.
class ClassicNumbers {
public:
    ClassicNumbers();
    ~ClassicNumbers();
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    // The platform's record of the locale to go back to.
    void* earlier_;
    void* classic_;
};
