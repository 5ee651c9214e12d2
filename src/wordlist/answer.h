// The answer to a Yes/No/Cancel question.
#pragma once

namespace lexi {

enum class Answer { Yes, No, Cancel };

}  // namespace lexi
