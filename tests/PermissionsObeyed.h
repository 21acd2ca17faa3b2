#pragma once

// While it lives, the calling thread obeys file permissions even when the
// tests run as the superuser: the capabilities that override them leave its
// effective set (threads it starts meanwhile inherit that), and come back at
// the end. For a user that has them not, it changes nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionsObeyed
{
public:
    PermissionsObeyed()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~PermissionsObeyed()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionsObeyed(const PermissionsObeyed &) = delete;
    PermissionsObeyed &operator=(const PermissionsObeyed &) = delete;

private:
    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_saved[2] {};
    bool m_lowered = false;
};
