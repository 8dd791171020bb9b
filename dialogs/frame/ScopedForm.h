#pragma once

#include <memory>
#include <utility>

namespace dlg {

// One dialog of an exported call: made on entry, known through the dialog's
// variable while the call shows it (so at most one exists), and freed when
// the call ends, also when an error passes.
template <typename Form>
class ScopedForm
{
public:
    template <typename... Args>
    explicit ScopedForm(Form *&variable, Args &&...args)
        : m_variable(variable)
        , m_form(std::make_unique<Form>(std::forward<Args>(args)...))
    {
        m_variable = m_form.get();
    }
    ~ScopedForm() { m_variable = nullptr; }
    ScopedForm(const ScopedForm &) = delete;
    ScopedForm &operator=(const ScopedForm &) = delete;

    Form &operator*() const { return *m_form; }
    Form *operator->() const { return m_form.get(); }

private:
    Form *&m_variable;
    std::unique_ptr<Form> m_form;
};

} // namespace dlg
