#pragma once

namespace db {

// How long a statement's answer is waited for where the engine is reached over the network.
enum class AnswerWait {
    Daily,          // the office's daily operations: an answer that does not come within the
                    // daily limit means a server or a network that no longer answers
    Administrative, // an administrator's work over a whole table (rebuilding its indexes,
                    // reading it all to check a copy), which may take minutes on a large folder
};

} // namespace db
