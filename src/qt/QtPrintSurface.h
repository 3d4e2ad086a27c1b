#pragma once

class CView;
class QPrinter;

// Prints the view's one page on the printer in vectors, at the printer's resolution.
bool PrintView(CView& view, QPrinter& printer);
