#pragma once

#include <QString>
#include <array>
#include <vector>

#include "cargabal/gravacao/ListaLinhas.h"
#include "cargabal/modelo/Modelos.h"
#include "cargabal/modelo/Notas.h"

namespace cargabal {

// The records on their way to their lists, oldest first. Under the duplicate-line rule a record's
// line is prepared when it is appended and added kAntecedencia records later, so that the table
// slot it needs is in the cache by then: a large load's tables are far bigger than the cache.
class RegistrosPendentes {
 public:
  struct Pendente {
    TipoArquivo tipo{};
    int indice = 0;
    bool semRepetir = false;
    QString linha;
    std::vector<NotaCampo> notas;
    std::vector<CampoRegistro> campos;
    ListaLinhas::LinhaPreparada preparada;
  };
  static constexpr int kAntecedencia = 16;

  bool vazia() const { return m_quantos == 0; }
  bool cheia() const { return m_quantos == kAntecedencia; }

  // The slot after the newest, now the newest; the ring must not be full.
  Pendente& novo() {
    Pendente& p = m_fila[static_cast<size_t>((m_primeiro + m_quantos) % kAntecedencia)];
    ++m_quantos;
    return p;
  }
  // The oldest, taken out; it stays valid until the next `novo`. The ring must not be empty.
  Pendente& retirar() {
    Pendente& p = m_fila[static_cast<size_t>(m_primeiro)];
    m_primeiro = (m_primeiro + 1) % kAntecedencia;
    --m_quantos;
    return p;
  }

 private:
  std::array<Pendente, kAntecedencia> m_fila;
  int m_primeiro = 0;
  int m_quantos = 0;
};

}  // namespace cargabal
