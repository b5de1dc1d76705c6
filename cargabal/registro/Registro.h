#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "cargabal/modelo/Dinheiro.h"
#include "cargabal/modelo/Notas.h"

namespace cargabal {

// Builds one fixed-width record field by field, in column order, with the field primitives, so
// that a writer reads like its layout table:
//
//   g.registro()
//       .inteiro("Codigo", item.Codigo, 6)
//       .texto("Descricao", item.Descricao, 22)
//       .decimal("ValorVenda", item.ValorVenda, 7, 2)
//
// Numbers are filled with zeros on the left and texts with blanks on the right unless a fill is
// given. Every field that does not fit is noted (the bytes are those of the primitives); when asked,
// the builder also remembers where each field sits.
//
// No value can end, split or add a record: a control character (CaractereDeControle) in any field
// but the framing characters written with `controle` becomes a blank, and is noted. The record keeps
// its width and its checksum counts the blank.
class Registro {
 public:
  explicit Registro(bool marcarCampos = false);
  // Starts on a buffer handed back by an earlier record, so a run does not allocate a line per record.
  Registro(bool marcarCampos, QString&& buffer);

  // FormatarInteiro
  Registro& inteiro(const char* campo, int64_t valor, int largura, QChar preenchimento = u'0');
  // FormatarDecimal: value times 10^decimais, truncated toward zero
  Registro& decimal(const char* campo, Dinheiro valor, int largura, int decimais, QChar preenchimento = u'0');
  // A money value already scaled by a writer-specific rounding (written like FormatarInteiro),
  // noted against the money value it came from.
  Registro& escalado(const char* campo, int64_t escalado, Dinheiro valor, int largura,
                     QChar preenchimento = u'0');
  // A shelf life in a layout that holds days only, written as `inteiro`: one the item gives in months
  // (`emMeses`) goes out as the same number of days, and is noted.
  Registro& validadeEmDias(const char* campo, int64_t validade, bool emMeses, int largura,
                           QChar preenchimento = u'0');
  // CompletarDireita
  Registro& texto(const char* campo, const QString& valor, int largura, QChar preenchimento = u' ');
  // CompletarEsquerda
  Registro& textoEsquerda(const char* campo, const QString& valor, int largura, QChar preenchimento = u'0');
  // A code from a mapper or another fixed text, written as it is (control characters aside).
  Registro& codigo(const char* campo, const QString& valor);
  // A text of no fixed width (a price pattern that grows, a checksum), written as it is (control
  // characters aside).
  Registro& livre(const char* campo, const QString& valor);
  // Fixed characters: constants, fillers and control characters.
  Registro& constante(QStringView valor);
  Registro& brancos(int quantos) { return repetir(u' ', quantos); }
  Registro& zeros(int quantos) { return repetir(u'0', quantos); }
  Registro& controle(const char* nome, char16_t caractere);

  const QString& linha() const { return m_linha; }
  int tamanho() const { return static_cast<int>(m_linha.size()); }

  // What the run takes once the record is appended.
  QString tomarLinha() { return std::move(m_linha); }
  std::vector<NotaCampo>& notas() { return m_notas; }
  std::vector<CampoRegistro>& campos() { return m_campos; }

 private:
  Registro& repetir(char16_t caractere, int quantos);
  void marcar(const char* campo, qsizetype inicio);
  void verificarNumero(const char* campo, QStringView digitos, const QString& valor, qsizetype inicio,
                       int largura);
  void verificarTexto(const char* campo, const QString& valor, qsizetype inicio, int largura);

  QString m_linha;
  std::vector<NotaCampo> m_notas;
  std::vector<CampoRegistro> m_campos;
  bool m_marcarCampos;
};

}  // namespace cargabal
