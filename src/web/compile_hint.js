//# allFunctionsCalledOnLoad
// (Above: the page calls nearly every function of arcwinder.js as it
// starts, so browsers that read the hint compile them all while the file
// loads, rather than one by one when first called.)
