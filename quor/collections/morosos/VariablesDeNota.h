#pragma once

class QTextDocument;
class TDiccio;

// Fills the places in braces of a letter ("{TOTAL}") from `diccio`, line by line from the last
// to the first. On each line the first name between "{" and the first "}" after it is looked up;
// while it has a value, every "{name}" of the line (letter case aside) becomes that value in the
// character format of its opening brace, and the line is looked at again. A name without a value
// (or a line without a complete place) ends the line: that place and any later ones stay as
// written. A value that holds a place of its own would refill the line without end, so a line is
// filled at most 100 times.
void LlenarVariables(QTextDocument &documento, const TDiccio &diccio);
